/** What the service answers when asked for a one-time storage address. */
export interface UploadAddress {
  upload_url: string;
}

export interface UploadSteps<A extends UploadAddress, R> {
  /** Asks the service for an address for bytes of this type and size. */
  ask: (announced: { content_type: string; content_length: number }) => Promise<A>;
  /** Tells the service what was stored there. */
  attach: (address: A) => Promise<R>;
  /** The failure when the storage answered outside 200-299. */
  refused: (status: number) => Error;
  /** The failure when the storage could not be reached; without it the transport's own failure passes. */
  unreachable?: (failure: unknown) => Error;
}

/** The three steps of every upload: an address from the service, the bytes straight to storage, then attach. */
export async function uploadThroughAddress<A extends UploadAddress, R>(file: Blob, steps: UploadSteps<A, R>): Promise<R> {
  const address = await steps.ask({ content_type: file.type, content_length: file.size });
  // The address itself is the permission: no bearer token, no tenant header, no repeats.
  let response: Response;
  try {
    response = await fetch(address.upload_url, { method: 'PUT', headers: { 'Content-Type': file.type }, body: file });
  } catch (failure) {
    throw steps.unreachable ? steps.unreachable(failure) : failure;
  }
  if (response.status < 200 || response.status > 299) throw steps.refused(response.status);
  return steps.attach(address);
}
