/** "1 unit", "2 units": the older screens' plural of a count. */
export const plural = (count: number, word: string) => `${count} ${word}${count === 1 ? '' : 's'}`;
