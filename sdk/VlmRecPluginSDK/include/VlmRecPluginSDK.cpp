// The SDK code that every C++ plugin project compiles with its own sources.
