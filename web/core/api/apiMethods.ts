import { apiRequest, type RequestOptions } from './apiRequest';
import type { QueryParams } from './buildUrl';

type Options = Omit<RequestOptions, 'method' | 'body'>;

export const apiGet = <T = unknown>(path: string, params?: QueryParams, options: Omit<Options, 'params'> = {}) =>
  apiRequest<T>(path, { ...options, method: 'GET', params });

export const apiPost = <T = unknown>(path: string, body?: unknown, options: Options = {}) =>
  apiRequest<T>(path, { ...options, method: 'POST', body });

export const apiPut = <T = unknown>(path: string, body?: unknown, options: Options = {}) =>
  apiRequest<T>(path, { ...options, method: 'PUT', body });

export const apiPatch = <T = unknown>(path: string, body?: unknown, options: Options = {}) =>
  apiRequest<T>(path, { ...options, method: 'PATCH', body });

export const apiDelete = <T = unknown>(path: string, options: Options = {}) =>
  apiRequest<T>(path, { ...options, method: 'DELETE' });
