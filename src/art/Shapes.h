#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

namespace art {

struct Vec {
    double X = 0;
    double Y = 0;
};

// A shape as a signed distance in pixels: negative inside, positive outside.
// Pictures are built from these, so every edge comes out anti-aliased alike.
// Each shape and each combination below keeps a distance that changes no more
// than the point moves, which Cover relies on to sample only near the edge.
using Shape = std::function<double(Vec)>;

Shape Circle(Vec centre, double radius);
// A box with rounded corners, given by its centre and half sizes.
Shape Box(Vec centre, double halfWidth, double halfHeight, double cornerRadius = 0);
// A stroke from a to b with round ends.
Shape Capsule(Vec a, Vec b, double halfWidth);
// A stroke through the points in turn, with round ends and joins.
Shape Polyline(std::vector<Vec> points, double halfWidth);
// A stroke along a circle from angle `from` clockwise to `to`, in degrees
// clockwise from the right (pictures run top to bottom), with round ends.
Shape Arc(Vec centre, double radius, double from, double to, double halfWidth);
Shape Polygon(std::vector<Vec> corners);
// A star of `points` points between the two radii, the first pointing up.
Shape Star(Vec centre, double outer, double inner, int points);

Shape Union(std::initializer_list<Shape> shapes);
Shape Intersection(Shape a, Shape b);
Shape Subtract(Shape from, Shape cut);
// Grows (or, negative, shrinks) a shape; growing rounds its corners.
Shape Grow(Shape shape, double by);
// A ring of the given width along the shape's edge, inside it.
Shape Outline(Shape shape, double width);
Shape Rotate(Shape shape, Vec centre, double degrees);
Shape Translate(Shape shape, Vec by);
// The shape drawn `factor` times as large, about the origin.
Shape Magnify(Shape shape, double factor);

Vec PointOnCircle(Vec centre, double radius, double degrees);

} // namespace art
