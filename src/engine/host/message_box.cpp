// The system's plain message box, for what stops the game before its window opens.
#include "engine/host/message_box.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/host/video_driver.h"

namespace Hearth::Engine {

void ShowMessageBox(const std::string& title, const std::string& text) {
  // The box shows each line at its length, however wide, so the text is broken at spaces.
  constexpr size_t LineLength = 64;
  std::string lines;
  size_t lineStart = 0;
  for (size_t word = 0; word < text.size();) {
    const size_t end = std::min(text.find(' ', word), text.size());
    if (end - lineStart > LineLength && word > lineStart) {
      lines.back() = '\n';
      lineStart = word;
    }
    lines.append(text, word, end - word);
    if (end < text.size()) lines += ' ';
    word = end + 1;
  }
  // On the display that a window would open on, rather than through whichever helper SDL tries first.
  SkipUnreachableWayland();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || IsBlindFallback() ||
      SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), lines.c_str(), nullptr) != 0) {
    Log::Info("No message box could be shown: {}", SDL_GetError());
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace Hearth::Engine
