// The precompiled framework headers are built with this file and shared by every layer.
