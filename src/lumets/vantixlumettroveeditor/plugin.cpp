// Entry points of the editor plug-in.
