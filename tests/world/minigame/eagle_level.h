#pragma once

// Launcher 20 (entry 12) branches to 11, 12 and 13, all leading over 8 to
// the target 4 (entry 3) above the hero's node 2 (entry 1). The launcher's
// picture chain: 40, 41, the eagle template 42 and the template of its
// attack form 43.
inline const char* const kEagleLevel = R"(
  <object id="2" class="3" subclass="2" pos="0,-200" size="10,10"/>
  <object id="4" class="3" subclass="4" pos="0,-150" size="10,10"/>
  <object id="8" class="3" subclass="0" pos="0,-50" size="10,10" links="4"/>
  <object id="11" class="3" subclass="0" pos="-100,100" size="10,10" links="8"/>
  <object id="12" class="3" subclass="0" pos="0,100" size="10,10" links="8"/>
  <object id="13" class="3" subclass="0" pos="100,100" size="10,10" links="8"/>
  <object id="20" class="3" subclass="13" pos="0,200" size="10,10" links="11,12,13" obj_link="40"/>
  <object id="40" class="0" pos="0,210" size="20,20" obj_link="41"/>
  <object id="41" class="0" flags="i" pos="0,210" size="20,20" obj_link="42"/>
  <object id="42" class="0" flags="i" size="16,16" obj_link="43"/>
  <object id="43" class="0" flags="i" size="24,24"/>)";
