// The diary: one page a form, "LEVEL n" with the form's picture and story; a form the pet has not reached
// shows a black silhouette and question marks.
//
// Named operations: "SetIndex", "SetDiary", "NextPage", "BackPage".
#pragma once
#include "platform/core/Component.h"
#include <string>
#include <vector>

namespace fw {
class Image;
class Text;
} // namespace fw

class MTHome_Diary : public fw::Behaviour<MTHome_Diary> {
public:
  std::vector<std::string> alienImgs;  // form pictures, one a page
  fw::Ref<fw::Text> TitleText, Description;
  fw::Ref<fw::Image> Alien_img;
  int nowAlien = 0;

  void SetIndex();
  void SetDiary();
  void NextPage();
  void BackPage();
  static void DeclareMessages(fw::MessageTableBuilder<MTHome_Diary>& t);
};
