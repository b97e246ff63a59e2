#pragma once
// The text description of an effect, turned into the file model by the
// meanings of engine/effects/pyro_semantics.h:
//
// <effect>
//   <shape id="1" rate="0">                 rate: frames per second
//     <frame draw="soft_dot" size="32" colour="ffffff"/>
//     <frame png="spark.png"/>              a file beside the description
//   </shape>
//   <emitter name="snow" width="1024" height="0" offset_x="0" offset_y="-400">
//     <layer name="flakes" shape="1" blend="alpha" loop="1" duration="0"
//            active="1" frame_loop="1" random_frame="0"
//            rate="40" life_min="3" life_max="5" speed="60" direction="90">
//       <curve field="size" keys="0:8 1:24" smooth="1"/>
//       <colour keys="0:1,1,1,0 0.2:1,1,1,1 1:1,1,1,0" repeat="0"/>
//     </layer>
//   </emitter>
// </effect>
//
// Curve fields, as attributes (one constant key) or <curve> elements (keys
// "time:value", sorted by time): layers "rate", "life_min", "life_max",
// "speed", "speed_var", "direction", "spread", "size", "width_scale",
// "height_scale", "spin", "force_x", "force_y", "drag"; emitters
// "offset_x", "offset_y", "width", "height". Blends: "alpha" (4, 5),
// "glow" (4, 1), "add" (1, 1). Emitter names must differ within a file.

#include <string>

#include "engine/effects/pyro_model.h"

// False with a message naming the fault.
bool BuildEffect(const std::string& text, const std::string& folder, PyroFileData& out,
                 std::string& error);
