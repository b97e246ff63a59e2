#pragma once

class LevelObject;
class ObjectList;

// Connects an object to what it names: its description (resources and
// buildings), its linked object (which takes it as back pointer), and for
// a waypoint the nodes of its linked waypoints, each slot at its link's
// position, with a back link on each neighbour that has a free back slot.
// Effect spots get their particle effect. Ids that name nothing leave the
// slot empty.
void ResolveLinks(LevelObject& object, const ObjectList& objects);
