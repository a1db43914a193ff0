import { Buffer } from 'buffer';

/** Libraries written for Node (PDF and QR code builders) expect a global Buffer. */
export function installGlobalBuffer(): void {
  (globalThis as { Buffer?: unknown }).Buffer = Buffer;
}
