#pragma once

// What layout objects need before the first one is made: the shared drawing
// objects, the texture and structure libraries, the empty fill and pattern,
// the text defaults and the page tree's pens, made in start-up order. The
// program's start-up units make them one by one; tools that run without
// that start-up (tests, benchmarks) take them all at once.
void InitDocumentServices();
// Frees them in the reverse order.
void DoneDocumentServices();
