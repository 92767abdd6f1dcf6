"""Drawing helpers that several games' data generators share (assets/GAME/gen/*.py).

`colour`: hex colours, ramps through colour stops and ordered dithering onto a ramp;
`canvas`: pictures as lists of rows (None is transparent), pasting, outlines, drop shadows and
PNG previews; `shading`: the surface of a turned ellipse, the part shaded drawings are made of.

A game's gen/common.py puts assets/ on the module path and hands these on to its generators, so
they work from the game's gen/make_all.py and when one generator is run by hand. Every generated
source is committed: after a change here, rerun the make_all.py of every game that uses it and
check that the sources it rewrites stay as they are, or commit them with the change.
"""
