import { nowSeconds } from './nowSeconds';

/** The bearer token is refreshed first when it expires within this many seconds. */
export const TOKEN_REFRESH_MARGIN_S = 300;

export function expiresWithin(exp: number): boolean {
  return exp - nowSeconds() <= TOKEN_REFRESH_MARGIN_S;
}
