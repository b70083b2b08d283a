// Alternating rounds: each side measured once per round, the order reversed every other round, so
// that a slow spell of this shared machine falls on every side alike; the figure is the median of
// the per-round ratios.

export function Median(values) {
  if (!values.length) throw new Error('median of no values');
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

// `sides`: {name: async (round) => value}. Returns {name: [value of each round]}.
export async function AlternatingRounds(rounds, sides) {
  const names = Object.keys(sides);
  const values = Object.fromEntries(names.map((name) => [name, []]));
  for (let round = 0; round < rounds; round++) {
    const order = round % 2 ? [...names].reverse() : names;
    for (const name of order) values[name][round] = await sides[name](round);
  }
  return values;
}

// The median over rounds of measured[r] / reference[r].
export function MedianRatio(measured, reference) {
  return Median(measured.map((value, round) => value / reference[round]));
}
