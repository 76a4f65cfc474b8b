"""The walking insects that the map and several levels share."""

from kit import *

for frame in FRAMES:
    sprite(f"LevelScreen_Ant{frame}.png", 80, 96, shadowed(scaled(0.94, ant(frame, TOFFEE)), lift=2))
    sprite(f"LevelScreen_Beetle{frame}.png", 88, 96, shadowed(scaled(0.94, beetle(frame)), lift=2))
    sprite(f"LevelScreen_Bug{frame}.png", 88, 96, shadowed(scaled(0.94, ladybird(frame)), lift=2))
    sprite(f"LevelScreen_Bug2_{frame}.png", 88, 96, shadowed(scaled(0.94, ladybird(frame, SUN)), lift=2))
    sprite(f"LevelScreen_cocK{frame}.png", 46, 60, at(0, -1, cockroach(frame, ORANGE), scale=(0.66, 0.61)))
