/*
 * Times the route searches and the reveal pass with Google Benchmark on a generated grid level.
 * The benchmarks build their graph before the timed loop, so set-up costs are left out and
 * iterations share one level. Two of them move to another target on each iteration, which averages
 * near and far nodes, while the far-corner one repeats a single long route.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "tests/world/routes/route_graph.h"
#include "world/routes/reveal_reachable.h"
#include "world/routes/route_search.h"

// The searches on a 2,000-node grid (50 x 40, each node linked right and
// down, walkable both ways) with home at one corner and an unfinished
// target on every 17th node. Items are routes (or passes) per second.

namespace {

constexpr int kColumns = 50;
constexpr int kRows = 40;
constexpr int kNodes = kColumns * kRows;

// Ids are row by row and start at 1: row 0, column 0 gives 1, and row 39, column 49 gives 39 * 50
// + 49 + 1 = 2000, which is kNodes.
int GridId(int row, int column)
{
    return row * kColumns + column + 1;
}

RouteGraph MakeGrid()
{
    std::vector<WaypointSpec> grid;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            WaypointSpec spec{GridId(row, column), row == 0 && column == 0 ? 1 : 0, {}};
            // The last column has no right link and the last row no down link; those entries keep
            // their zero.
            if (column + 1 < kColumns)
                spec.links[0] = GridId(row, column + 1);
            if (row + 1 < kRows)
                spec.links[1] = GridId(row + 1, column);
            grid.push_back(spec);
        }
    }
    return RouteGraph(grid);
}

// Targets get ids above the waypoints'.
void AddObstacles(RouteGraph& graph)
{
    // 17 * 117 = 1989 is the last node changed, so the target ids run from 2017 to 3989 and cannot
    // meet a waypoint id.
    for (int id = 17; id <= kNodes; id += 17)
        graph.Target(id).id = static_cast<uint16_t>(kNodes + id);
}

void BM_FindRoute(benchmark::State& state)
{
    RouteGraph graph = MakeGrid();
    AddObstacles(graph);
    const LevelObject& home = graph.Waypoint(1);
    std::vector<int> route;
    int target = 2;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FindRoute(graph.level, &home, &graph.Waypoint(target), route));
        // Steps through 2 to 2000, then 2000 % 2000 + 1 wraps to node 1, which is home itself.
        target = target % kNodes + 1;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FindRoute);

void BM_FindRouteToFarCorner(benchmark::State& state)
{
    RouteGraph graph = MakeGrid();
    const LevelObject& home = graph.Waypoint(1);
    // The corner is 49 steps right and 39 down from home, so a route crosses at least 88 links.
    const LevelObject& corner = graph.Waypoint(kNodes);
    std::vector<int> route;
    for (auto _ : state)
        benchmark::DoNotOptimize(FindRoute(graph.level, &home, &corner, route));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FindRouteToFarCorner);

void BM_FindBlockingObject(benchmark::State& state)
{
    RouteGraph graph = MakeGrid();
    AddObstacles(graph);
    int target = 2;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FindBlockingObject(graph.level, 0, &graph.Waypoint(target)));
        target = target % kNodes + 1;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FindBlockingObject);

void BM_RevealAllReachable(benchmark::State& state)
{
    RouteGraph graph = MakeGrid();
    AddObstacles(graph);
    // An empty callback, so the time measured is that of the pass and not of work done per object.
    const RevealObject nothing = [](LevelObject&) {};
    for (auto _ : state)
        RevealAllReachable(graph.level, nothing);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RevealAllReachable);

} // namespace
