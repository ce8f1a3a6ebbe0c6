#pragma once

/// For a scene's controller, once a frame: the device's back or menu key brings up the host's exit prompt.
void AnswerBackKey();
