"""Particle pictures for every screen, and the two bursts that most levels use."""

from kit import *

sprite("particle_star.png", 64, 64, glow(32, opacity=0.6), shape(star_path(29, inner=0.5), PAPER, 0))
sprite("particle_puff.png", 64, 64, shape(scallop_path(30, 7), radial((0.4, PAPER), (1, "#e4e4e4", 0.55)), 0))
sprite("particle_bubble.png", 64, 64, circle(29, radial((0.6, PAPER, 0.08), (1, PAPER, 0.55)), line=3, ink=PAPER),
       highlight(27, opacity=1))
sprite("particle_coin.png", 64, 64, coin(29))

# The emitter flies to the star counter in half a second and leaves this trail behind.
particles("sprayParticles.plist", picture="particle_star.png", capacity=70, rate=120, duration=0.55, life=0.6,
          lifeSpread=0.2, angleSpread=180, speed=90, speedSpread=60, gravityY=-120, areaX=8, areaY=8, startSize=40,
          startSizeSpread=14, endSize=8, rotationSpread=180, spinSpread=240,
          colours=[SUN, SUN, SUN.light, ORANGE, PAPER, PINK], startOpacity=1, endOpacity=0, fadeFrom=0.6)

# Seeing stars after a bump; it is shown as small as 0.3, hence the large sizes.
particles("Phase11_Particle.plist", picture="particle_star.png", capacity=16, rate=160, duration=0.1, life=0.6,
          lifeSpread=0.15, angleSpread=180, speed=230, speedSpread=70, startSize=66, startSizeSpread=16, endSize=30,
          rotationSpread=180, spinSpread=300, colours=[SUN, ORANGE, PAPER], startOpacity=1, endOpacity=0, fadeFrom=0.5)
