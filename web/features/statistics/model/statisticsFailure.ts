import { readApiFailure } from '../../../core/session/readApiFailure';
import { StatisticsError } from './StatisticsError';

const own = (message: string) =>
  message ? { namespace: 'statistics' as const, key: 'errors.serverMessage', values: { message } } : { namespace: 'statistics' as const, key: 'loadFailed' };

/**
 * A failure of either REST client as a StatisticsError, by its status: a category that went away, a range
 * the service refused with its own reason, any other answer with its own reason, and no answer at all.
 */
export function statisticsError(failure: unknown): StatisticsError {
  if (failure instanceof StatisticsError) return failure;
  const { status, message } = readApiFailure(failure);
  if (status === undefined) return new StatisticsError('UNAVAILABLE', { namespace: 'statistics', key: 'errors.unreachable' });
  if (status === 404) return new StatisticsError('NOT_FOUND', { namespace: 'statistics', key: 'errors.categoryGone' });
  if (status === 400 || status === 422) return new StatisticsError('VALIDATION', own(message));
  return new StatisticsError('UNAVAILABLE', own(message));
}
