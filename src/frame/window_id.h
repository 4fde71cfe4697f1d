#pragma once

// The program's three windows; one of them is on screen at a time.
enum class WindowId { Form1, Form2, Form3 };
