/*
 * Returns the content of a full set of description tables, each file kept short. Duplicated ids
 * carry different values, so a test can tell whether the first or the later element won. Some
 * elements leave out attributes or use ids outside the allowed range, which brings out the
 * defaults and shows what is discarded. The map is built anew on each call, so a caller may change
 * its copy freely.
 */
#pragma once

#include <map>
#include <string>

// Small description tables exercising defaults, fallbacks and duplicates,
// by file name under content/.
inline std::map<std::string, std::string> FixtureTables()
{
    // The tests spell out these values, so a change here has to be made there too. Order matters
    // inside a file: symbols get their icon codes by position, which makes gold 3, and birds are
    // addressed by index. Worker type 6 and animation number 8 are each one past the end of the 6
    // by 8 table. Object ids are padded to three digits in the text keys, so id 1 goes with
    // obj_name_001 and obj_desc_001.
    return {
        {"objects_names.xml", R"(<StringTable>
  <String name="obj_name_001" value="Both name"/>
  <String name="obj_desc_001" value="Both desc"/>
  <String name="obj_name_002" value="Name only %FOOD%"/>
  <String name="obj_desc_003" value="Desc only"/>
  <String name="obj_name_201" value="House"/>
</StringTable>)"},
        {"objects_params.xml", R"(<DescTable>
  <Object id="1" time="25" cost="1,2" income="x,3,4"/>
  <Object class="2" id="2" time="-1"/>
  <Object id="3" class="7"/>
  <Object id="4"/>
  <Object class="1" id="201" type="2" value="2" cost="0,10,0" time="80" offs="30" ani="1" ret="5"
          coll="2" fade="900" snd="2" work="3" draw="1"/>
  <Object class="1" id="201" type="9"/>
</DescTable>)"},
        {"anim_params.xml", R"(<DescTable>
  <Worker wp="0" id="0" name="walk" l="8" x="4" y="2" t="60" w="48" h="48"/>
  <Worker wp="5" id="7" name="corner"/>
  <Worker wp="6" id="0" name="bad_type"/>
  <Worker wp="0" id="8" name="bad_number"/>
  <Worker wp="-1" id="0" name="negative"/>
  <Anim name="tree" l="0" x="3" y="2" t="100"/>
  <Anim name="tree" l="9"/>
  <Anim name="flat" x="0" y="0"/>
  <Bird name="bird_a" t="50"/>
  <Bird name="bird_b" t="60"/>
</DescTable>)"},
        {"symbols.xml", R"(<SymbolTable>
  <Symbol name="food"/>
  <Symbol name="wood"/>
  <Symbol name="gold"/>
</SymbolTable>)"},
        {"dialog_pictures.xml", R"(<DialogPictures>
  <Pic id="1" name="hero"/>
  <Pic id="1" name="hero_again"/>
  <Pic id="2" name="elder"/>
</DialogPictures>)"},
        {"sounds_table.xml", R"(<SoundsTable>
  <Sound id="1" name="chop" loop="2" frame="3"/>
  <Sound id="1" name="chop_again"/>
  <Sound id="2" name="dig"/>
</SoundsTable>)"},
        {"bonus_params.xml", R"(<BonusDesc>
  <Bonus id="0" pic="run" sound="run_snd" desc="Schneller laufen" time="20" level="1"/>
  <Bonus id="2" pic="gather"/>
  <Bonus id="7" pic="ignored" time="99"/>
  <Bonus id="-1" pic="ignored" time="99"/>
</BonusDesc>)"},
        {"objects_particles.xml", R"(<Particles>
  <Object spr="house" par="smoke" x="12" y="40"/>
  <Object spr="house" par="smoke_late"/>
</Particles>)"},
        {"particles_info.xml", R"(<Particles>
  <Particle id="1" effect="sparkle" x="1.5" y="10"/>
  <Particle id="1" effect="sparkle_late"/>
</Particles>)"},
        {"selector_info.xml", R"(<Selectors>
  <Object spr="tree" x="2" y="-12" w="90"/>
</Selectors>)"},
        {"briefing_info.xml", R"(<BriefInfo>
  <Object spr="house" x="-10" y="5" w="96" h="80" subst="house_brief"/>
  <Object spr="tree" w="64"/>
</BriefInfo>)"},
        {"helpers_desc.xml", R"(<Helpers>
  <Helper id="respawn" tex="first_respawn"/>
  <Helper id="respawn" tex="helper_respawn" spr="1" x="4" y="2" time="80" w="48" h="40"/>
  <Helper id="respawn_sec" tex="helper_respawn2"/>
  <Helper id="selector" tex="sel_default" spr="0" speed="150" scale="1"/>
  <Helper id="selector_x_cyc" tex="sel_type5" spr="0"/>
  <Helper id="banner" tex="banner"/>
</Helpers>)"},
    };
}
