/*
 * Passes a step request to TutorialService and returns its code as the answer.
 */
#include "quests/domain/tutorial_handler.h"

#include "quests/domain/messages.h"
#include "quests/domain/tutorial_service.h"

namespace Com::Orvan::Vode::Tutorial {

namespace {

TutorialStepSetOutbound SetStep(const TutorialStepSetInbound& request) {
  return TutorialStepSetOutbound().WithCode(Singleton::Of<TutorialService>().SaveStep(request.Step));
}

}  // namespace

// SetStep answers requests only after a TutorialHandler has been constructed.
TutorialHandler::TutorialHandler() { VodeMessenger::Answer(SetStep); }

}  // namespace Com::Orvan::Vode::Tutorial
