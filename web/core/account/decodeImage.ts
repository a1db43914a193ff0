/** The image at the address once it has decoded; a file that is no image rejects with the message given. */
export function decodeImage(src: string, failureMessage: string): Promise<HTMLImageElement> {
  return new Promise((resolve, reject) => {
    const image = new Image();
    image.onload = () => resolve(image);
    image.onerror = () => reject(new Error(failureMessage));
    image.src = src;
  });
}
