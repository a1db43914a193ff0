import { useCallback } from 'react';
import type { SectionData } from '../section/SectionData';
import { useSessionClient } from './useSessionClient';
import { useSessionScope } from './useSessionScope';

/**
 * Waits for a write alone and puts what it answered in place at once; then, behind the screen, the section's
 * data is read again (a conditional read) and the store's other lists are marked for checking at their next reader.
 */
export function usePlaceAndCheck<Data>({ update, refresh }: Pick<SectionData<Data>, 'update' | 'refresh'>) {
  const client = useSessionClient();
  const scope = useSessionScope();
  return useCallback(
    async <Answer,>(write: Promise<Answer>, place: (data: Data, answer: Answer) => Data): Promise<Answer> => {
      const answer = await write;
      update((data) => place(data, answer));
      void client.invalidateQueries({ queryKey: scope, refetchType: 'none' }).then(refresh);
      return answer;
    },
    [client, scope, update, refresh],
  );
}
