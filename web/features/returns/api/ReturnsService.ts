import type { NewReturnInput } from '../model/NewReturnInput';
import type { ReturnOutcome, ReturnRecord, ReturnStatus } from '../model/ReturnRecord';

export interface TransitionOptions {
  outcome?: ReturnOutcome;
  note?: string;
}

/** The returns of one store, over the API or in local storage; failures are `ReturnError`s. */
export interface ReturnsService {
  list(): Promise<ReturnRecord[]>;
  create(input: NewReturnInput): Promise<ReturnRecord>;
  transition(id: string, target: ReturnStatus, options?: TransitionOptions): Promise<ReturnRecord>;
  remove(id: string): Promise<void>;
}
