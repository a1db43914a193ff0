/** What the work was refused with; a work that succeeds, or is refused with anything but a `kind`, fails the test. */
export async function refusalOf<E>(work: Promise<unknown>, kind: abstract new (...args: never[]) => E): Promise<E> {
  const outcome = await work.then(
    () => ({ refused: false as const }),
    (error: unknown) => ({ refused: true as const, error }),
  );
  if (!outcome.refused) throw new Error('expected a failure');
  if (!(outcome.error instanceof kind)) throw outcome.error;
  return outcome.error;
}
