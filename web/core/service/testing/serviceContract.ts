// The one shape of every domain's contract table: each case runs against a fresh service, local in the
// unit tests and REST against the stand-in, and both must end the same way.
import { describe, expect, it } from 'vitest';
import { ServiceError } from '../ServiceError';

/** How a case ended: done, or refused with the error's code. */
export type ContractOutcome = string;

export interface ContractCase<Service> {
  title: string;
  act: (service: Service) => Promise<unknown>;
  /** Several when the services may differ there, and `then` says what they share. */
  outcome: ContractOutcome | readonly ContractOutcome[];
  /** What holds afterwards, whatever the outcome. */
  then?: (service: Service) => Promise<void>;
}

export async function outcomeOf(work: Promise<unknown>): Promise<ContractOutcome> {
  try {
    await work;
    return 'done';
  } catch (failure) {
    if (failure instanceof ServiceError) return failure.code;
    throw failure;
  }
}

/** Runs the table against a service made fresh (and arranged) for each case. */
export function serviceContract<Service>(title: string, fresh: () => Promise<Service>, cases: readonly ContractCase<Service>[]): void {
  describe(title, () => {
    it.each(cases)('$title', async ({ act, outcome, then }) => {
      const service = await fresh();
      expect([outcome].flat()).toContain(await outcomeOf(act(service)));
      await then?.(service);
    });
  });
}
