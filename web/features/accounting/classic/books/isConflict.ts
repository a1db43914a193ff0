import { APIClientError } from '../../../../core/api/APIClientError';

export const isConflict = (failure: unknown) => failure instanceof APIClientError && failure.statusCode === 409;
