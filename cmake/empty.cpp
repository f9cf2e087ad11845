// Lets a target exist before it has sources.
