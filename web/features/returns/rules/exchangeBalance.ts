/** Below half a cent either way an exchange is even: the amounts are shown and settled in cents. */
export const EVEN_EXCHANGE_TOLERANCE = 0.005;

export type ExchangeBalance = 'customerPays' | 'lower' | 'even';

export function exchangeBalance(difference: number): ExchangeBalance {
  if (difference > EVEN_EXCHANGE_TOLERANCE) return 'customerPays';
  if (difference < -EVEN_EXCHANGE_TOLERANCE) return 'lower';
  return 'even';
}
