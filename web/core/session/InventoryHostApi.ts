import type { ConditionalGet } from '../api/ConditionalGet';
import type { AiClient } from './AiClient';

/** What one REST call through the session carries; the body is JSON text. */
export interface HostRequestInit {
  method?: string;
  body?: string;
  headers?: Record<string, string>;
  /** A GET against an answer the caller holds; a 304 answers undefined. */
  conditional?: ConditionalGet;
}

/** The API session every suite service is given: which workspace, the bearer token and the call itself. */
export interface InventoryHostApi {
  tenantId: string;
  accessToken: (() => Promise<string | null>) | string | null;
  /** Absent in a session that only carries a token; calls then go straight to the service. */
  request?: (path: string, init?: HostRequestInit) => Promise<unknown>;
  ai?: AiClient;
}
