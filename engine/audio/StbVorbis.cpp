// The single place the Ogg Vorbis decoder places its code.
#define JALANAN_STB_VORBIS_CODE
#include "engine/audio/StbVorbis.h"
