import { apiRequest, type RequestOptions } from './apiRequest';
import type { QueryParams } from './buildUrl';

type Options = Omit<RequestOptions, 'method' | 'body'>;
type Request = <T = unknown>(path: string, options?: RequestOptions) => Promise<T>;

/** The REST verbs over one request function. */
export function methodsOver(request: Request) {
  return {
    get: <T = unknown>(path: string, params?: QueryParams, options: Omit<Options, 'params'> = {}) =>
      request<T>(path, { ...options, method: 'GET', params }),
    post: <T = unknown>(path: string, body?: unknown, options: Options = {}) => request<T>(path, { ...options, method: 'POST', body }),
    put: <T = unknown>(path: string, body?: unknown, options: Options = {}) => request<T>(path, { ...options, method: 'PUT', body }),
    patch: <T = unknown>(path: string, body?: unknown, options: Options = {}) => request<T>(path, { ...options, method: 'PATCH', body }),
    delete: <T = unknown>(path: string, options: Options = {}) => request<T>(path, { ...options, method: 'DELETE' }),
  };
}

const methods = methodsOver(apiRequest);
export const apiGet = methods.get;
export const apiPost = methods.post;
export const apiPut = methods.put;
export const apiPatch = methods.patch;
export const apiDelete = methods.delete;
