/** Plain code-point order; timestamps of one form sort in time order by it. */
export const compareText = (a: string, b: string) => (a < b ? -1 : a > b ? 1 : 0);
