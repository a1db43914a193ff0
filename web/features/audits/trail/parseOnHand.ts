const ON_HAND = /^(?:On hand:\s*)?(\d+)$/;

/** The number of a value that is only digits, optionally after "On hand:"; nothing for any other text. */
export function parseOnHand(value: string): number | undefined {
  const match = ON_HAND.exec(value.trim());
  return match ? Number(match[1]) : undefined;
}
