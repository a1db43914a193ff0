import { translate } from '../../../core/i18n/translate';
import { MAX_PRODUCT_IMAGES } from '../model/productLimits';

export const PRODUCT_IMAGE_TYPES: readonly string[] = ['image/jpeg', 'image/png', 'image/webp'];

export interface ImageChoice {
  kept: File[];
  /** Empty when every chosen file goes on. */
  error: string;
}

/** Which chosen files go to the preview step, given how many images the product has or waits for. */
export function chooseImageFiles(files: readonly File[], taken: number): ImageChoice {
  const tooMany = translate('inventory', 'drawer.images.tooMany', { max: MAX_PRODUCT_IMAGES });
  const room = MAX_PRODUCT_IMAGES - taken;
  if (room <= 0) return { kept: [], error: tooMany };
  const accepted = files.filter((file) => PRODUCT_IMAGE_TYPES.includes(file.type));
  let error = accepted.length < files.length ? translate('inventory', 'drawer.images.wrongType') : '';
  if (accepted.length > room) error = tooMany;
  return { kept: accepted.slice(0, room), error };
}
