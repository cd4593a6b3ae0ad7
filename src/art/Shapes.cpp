#include "art/Shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace art {

namespace {

constexpr double Radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

double Length(double x, double y) {
    return std::hypot(x, y);
}

double SegmentDistance(Vec p, Vec a, Vec b) {
    const double bx = b.X - a.X;
    const double by = b.Y - a.Y;
    const double px = p.X - a.X;
    const double py = p.Y - a.Y;
    const double lengthSquared = bx * bx + by * by;
    const double t =
        lengthSquared > 0 ? std::clamp((px * bx + py * by) / lengthSquared, 0.0, 1.0) : 0.0;
    return Length(px - t * bx, py - t * by);
}

} // namespace

Vec PointOnCircle(Vec centre, double radius, double degrees) {
    return {centre.X + radius * std::cos(Radians(degrees)),
            centre.Y + radius * std::sin(Radians(degrees))};
}

Shape Circle(Vec centre, double radius) {
    return [=](Vec p) { return Length(p.X - centre.X, p.Y - centre.Y) - radius; };
}

Shape Box(Vec centre, double halfWidth, double halfHeight, double cornerRadius) {
    return [=](Vec p) {
        const double qx = std::abs(p.X - centre.X) - halfWidth + cornerRadius;
        const double qy = std::abs(p.Y - centre.Y) - halfHeight + cornerRadius;
        return Length(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) -
               cornerRadius;
    };
}

Shape Capsule(Vec a, Vec b, double halfWidth) {
    return [=](Vec p) { return SegmentDistance(p, a, b) - halfWidth; };
}

Shape Polyline(std::vector<Vec> points, double halfWidth) {
    return [points = std::move(points), halfWidth](Vec p) {
        double nearest = 1e9;
        for (std::size_t i = 1; i < points.size(); ++i) {
            nearest = std::min(nearest, SegmentDistance(p, points[i - 1], points[i]));
        }
        return nearest - halfWidth;
    };
}

Shape Arc(Vec centre, double radius, double from, double to, double halfWidth) {
    const Vec start = PointOnCircle(centre, radius, from);
    const Vec end = PointOnCircle(centre, radius, to);
    const double span = std::fmod(std::fmod(to - from, 360.0) + 360.0, 360.0);
    return [=](Vec p) {
        const double angle = std::atan2(p.Y - centre.Y, p.X - centre.X) * 180 / std::numbers::pi;
        const double along = std::fmod(std::fmod(angle - from, 360.0) + 360.0, 360.0);
        double d;
        if (along <= span) {
            d = std::abs(Length(p.X - centre.X, p.Y - centre.Y) - radius);
        } else {
            d = std::min(Length(p.X - start.X, p.Y - start.Y), Length(p.X - end.X, p.Y - end.Y));
        }
        return d - halfWidth;
    };
}

Shape Polygon(std::vector<Vec> v) {
    return [v = std::move(v)](Vec p) {
        double d = (p.X - v[0].X) * (p.X - v[0].X) + (p.Y - v[0].Y) * (p.Y - v[0].Y);
        double sign = 1;
        for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
            const double ex = v[j].X - v[i].X;
            const double ey = v[j].Y - v[i].Y;
            const double wx = p.X - v[i].X;
            const double wy = p.Y - v[i].Y;
            const double t = std::clamp((wx * ex + wy * ey) / (ex * ex + ey * ey), 0.0, 1.0);
            const double bx = wx - ex * t;
            const double by = wy - ey * t;
            d = std::min(d, bx * bx + by * by);
            const bool c1 = p.Y >= v[i].Y;
            const bool c2 = p.Y < v[j].Y;
            const bool c3 = ex * wy > ey * wx;
            if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) {
                sign = -sign;
            }
        }
        return sign * std::sqrt(d);
    };
}

Shape Star(Vec centre, double outer, double inner, int points) {
    std::vector<Vec> corners;
    for (int i = 0; i < points * 2; ++i) {
        corners.push_back(PointOnCircle(centre, i % 2 ? inner : outer, -90 + 180.0 * i / points));
    }
    return Polygon(std::move(corners));
}

Shape Union(std::initializer_list<Shape> shapes) {
    return [list = std::vector<Shape>(shapes)](Vec p) {
        double d = 1e9;
        for (const Shape& shape : list) {
            d = std::min(d, shape(p));
        }
        return d;
    };
}

Shape Intersection(Shape a, Shape b) {
    return [=](Vec p) { return std::max(a(p), b(p)); };
}

Shape Subtract(Shape from, Shape cut) {
    return [=](Vec p) { return std::max(from(p), -cut(p)); };
}

Shape Grow(Shape shape, double by) {
    return [=](Vec p) { return shape(p) - by; };
}

Shape Outline(Shape shape, double width) {
    return [=](Vec p) {
        const double d = shape(p);
        return std::max(d, -d - width);
    };
}

Shape Rotate(Shape shape, Vec centre, double degrees) {
    const double c = std::cos(Radians(-degrees));
    const double s = std::sin(Radians(-degrees));
    return [=](Vec p) {
        const double x = p.X - centre.X;
        const double y = p.Y - centre.Y;
        return shape({centre.X + x * c - y * s, centre.Y + x * s + y * c});
    };
}

Shape Translate(Shape shape, Vec by) {
    return [=](Vec p) { return shape({p.X - by.X, p.Y - by.Y}); };
}

Shape Magnify(Shape shape, double factor) {
    return [=](Vec p) { return shape({p.X / factor, p.Y / factor}) * factor; };
}

} // namespace art
