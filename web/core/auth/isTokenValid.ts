import { decodeJwtPayload } from './decodeJwtPayload';
import { nowSeconds } from './nowSeconds';

/** Not yet expired; no margin. */
export function isTokenValid(token: string): boolean {
  try {
    const { exp } = decodeJwtPayload(token);
    return typeof exp === 'number' && exp > nowSeconds();
  } catch {
    return false;
  }
}
