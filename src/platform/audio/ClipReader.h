#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/storage/ContentNode.h"

/// A short sound: an array of layers. See docs/content.md.
AudioClip ReadSound(const ContentNode& layers);

/// A looping tune: tempo, instruments and tracks of written notes. See docs/content.md.
AudioClip ReadTune(const ContentNode& tune);
