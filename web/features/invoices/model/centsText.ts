import { roundWireCents } from '../../../core/money/roundWireCents';

/** An amount as the decimal text of its cents, "12.50". */
export function centsText(amount: number): string {
  return roundWireCents(amount).toFixed(2);
}
