#pragma once

#include <vector>

namespace engine {
class Button;
class SceneObject;
class ScriptedInput;
}  // namespace engine

class BotRandom;

// How the autoplay bot answers the upgrade offer: on each page it taps one skill button that can be
// chosen, then the confirm button (the one that became usable after the choice), with the pointer,
// one tap per frame, like a player. A page without buttons, or one that does not react, is answered
// through the run controller, so the run goes on.
class BotUpgradeChoice {
public:
    // Frames a page may stay open before the bot answers it through the run controller.
    static constexpr int patienceFrames = 30;

    // While the offer is open and the game frozen behind it: scripts this frame's tap and answers
    // true. Answers false when there is no offer to answer.
    bool Step(engine::ScriptedInput& finger, BotRandom& random);
    // Pages answered through the run controller instead of by taps.
    int pagesAnsweredWithoutButtons() const { return answeredWithoutButtons; }

private:
    void BeginPage(const engine::SceneObject& opened, const std::vector<engine::Button*>& buttons);
    engine::Button* NextTap(const std::vector<engine::Button*>& buttons, BotRandom& random);
    void AnswerWithoutButtons(bool isFirstPage, BotRandom& random);

    const engine::SceneObject* page = nullptr;
    // Buttons of the page that could not be pressed when it opened: the confirm button among them.
    std::vector<engine::Button*> disabledAtOpen;
    bool hasChosen = false;
    int framesOnPage = 0;
    int answeredWithoutButtons = 0;
};
