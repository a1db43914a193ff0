/** Back to the stand-in's sample data; "large" adds 10,000 products at Harbor Main Store. */
export async function resetStandIn(seed: 'standard' | 'large' = 'standard'): Promise<void> {
  const response = await fetch(`${process.env.QMH_STANDIN_URL}/__test__/reset`, {
    method: 'POST',
    headers: { 'Content-Type': 'application/json' },
    body: JSON.stringify({ seed }),
  });
  if (!response.ok) throw new Error(`stand-in reset failed: ${response.status} ${await response.text()}`);
}
