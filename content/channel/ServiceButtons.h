// The channel's service buttons and the global sound switch, as the scenes place them.
//
// Objects:
//   BTN_REWARD, BTN_MOREGAME, BTN_YINSI, BTN_KEFU, BTN_EXIT, BTN_LANG   a round icon button with a caption
//                                                                        below it ("Caption"), and a ButtonMgr
//   BTN_AGE                                                              the age-rating badge with its caption
//   MusicManager/music_on, MusicManager/music_off                        the two faces of the sound switch
// REWARD is bound to ButtonMgr::clickReward and LANG to ButtonMgr::changeLang; the others' presses are the
// ButtonMgr's own. Each button decides its visibility when its scene starts.
#pragma once

#include "channel/ButtonMgr.h"
#include "platform/core/Engine.h"

#include <glm/vec2.hpp>
#include <vector>

namespace content::channel {

// One service button of `kind` ("BTN_<kind>"), `size` across, placed at `anchor` of `parent` moved by `offset`.
fw::GameObject& ServiceButton(fw::Engine& engine, fw::GameObject& parent, ButtonMgr::BTN kind, glm::vec2 anchor,
                              float size, glm::vec2 offset);

// The sound switch "MusicManager" with its faces, `size` across. The MusicManager goes on `managerHolder`
// when given (an object that stays active while the switch may be hidden, so the stored switch applies from
// the scene's first frame), else on the switch itself.
fw::GameObject& MusicSwitch(fw::Engine& engine, fw::GameObject& parent, glm::vec2 anchor, float size,
                            glm::vec2 offset, fw::GameObject* managerHolder = nullptr);

// A row "name" centred across `parent`, `y` below its top: the sound switch first when `withMusicSwitch`, then
// the buttons of `kinds` that this run's channel shows (the others are built too, hidden, without a place).
fw::GameObject& ServiceRow(fw::Engine& engine, fw::GameObject& parent, const std::string& name,
                           const std::vector<ButtonMgr::BTN>& kinds, bool withMusicSwitch, float y, float size,
                           float step, fw::GameObject* musicManagerHolder = nullptr);

} // namespace content::channel
