/** Calls one of the stand-in's test controls and gives its JSON answer. */
export async function standInControl<T = unknown>(path: string, method = 'GET', body?: unknown): Promise<T> {
  const response = await fetch(`${process.env.QMH_STANDIN_URL}/__test__/${path}`, {
    method,
    headers: body === undefined ? {} : { 'Content-Type': 'application/json' },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  if (!response.ok) throw new Error(`stand-in control ${method} ${path} failed: ${response.status} ${await response.text()}`);
  return (await response.json()) as T;
}
