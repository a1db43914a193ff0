import { ServiceError, type ServiceMessage } from '../../../core/service/ServiceError';

export type StatisticsErrorCode = 'NOT_FOUND' | 'VALIDATION' | 'UNAVAILABLE';

/** Every failure of the statistics services; its message reads in the language shown. */
export class StatisticsError extends ServiceError<StatisticsErrorCode> {
  constructor(code: StatisticsErrorCode, text: ServiceMessage) {
    super(code, text);
    this.name = 'StatisticsError';
  }
}
