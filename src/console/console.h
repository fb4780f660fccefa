// The two things the dialogue needs from the platform's console.
#ifndef VORTEM_CONSOLE_CONSOLE_H_
#define VORTEM_CONSOLE_CONSOLE_H_

class Console {
 public:
  virtual ~Console() = default;
  // Waits for one key press, without echo and without Enter. When standard
  // input is not a terminal it consumes one byte, and returns at once at end
  // of input.
  virtual void waitForKey() = 0;
  // Clears the screen when standard output is a terminal; otherwise does
  // nothing. Never reports a failure.
  virtual void clearScreen() = 0;
};

// This platform's console.
Console& systemConsole();

#endif  // VORTEM_CONSOLE_CONSOLE_H_
