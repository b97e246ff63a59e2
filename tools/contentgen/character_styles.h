#pragma once

#include <string_view>

#include "tools/contentgen/picture_styles.h"

// The story characters' pictures for message dialogs, drawn as big
// workers: "head_<who>" a close-up of the head for the framed messages,
// "figure_<who>" the whole figure standing on the picture's bottom for the
// speech bubbles; who is hero, elder or trader. Null for other names.
StyleFunction FindCharacterStyle(std::string_view name);
