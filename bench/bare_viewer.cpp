// The yardstick for start-up: opens a window, decodes a JPEG, and turns the window white.
#include "bare_jpeg.h"

#include <SDL.h>

int main(int /*argc*/, char** argv)
{
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Surface* screen = SDL_SetVideoMode(640, 480, 32, 0);
    tib::bare_jpeg(argv[1], tib::jpeg_job::full_size);
    SDL_FillRect(screen, nullptr, 0xffffff);
    SDL_UpdateRect(screen, 0, 0, 0, 0);

    SDL_Event event;
    while (SDL_WaitEvent(&event) && event.type != SDL_QUIT) {
    }
    SDL_Quit();
}
