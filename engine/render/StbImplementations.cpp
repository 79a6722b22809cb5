// The single place the header-only stb libraries place their code.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#define STB_PERLIN_IMPLEMENTATION
#include <stb/stb_perlin.h>
