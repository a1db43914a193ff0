import type { HostRequestInit } from './InventoryHostApi';

export const jsonBody = (body: unknown): HostRequestInit['body'] => JSON.stringify(body);
