// The two things the dialogue needs from the platform's console, and the
// state the process must be in before the dialogue starts. The console part
// is where the programs meet their user's screen and keyboard; it never
// knows what the texts it is given say.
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

// Call first. Standard streams that are closed are opened on the null
// device, so that no file of the program takes their place; a console that
// can no longer be written (a pipe whose reader left) does not end the run.
void prepareStandardStreams();

#endif  // VORTEM_CONSOLE_CONSOLE_H_
