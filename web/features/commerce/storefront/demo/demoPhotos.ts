import { BUILD_SETTINGS } from '../../../../core/config/buildSettings';

const PHOTO_NAMES = ['driver', 'tire', 'light', 'jack', 'gloves', 'meter', 'cabinet', 'laser', 'sockets', 'headlamp', 'reel', 'bench'] as const;
export type DemoPhotoName = (typeof PHOTO_NAMES)[number];

// The reel is shown with the work light's photograph.
const FILE_OF: Partial<Record<DemoPhotoName, string>> = { reel: 'light' };

/** The demo photographs, served by the image CDN so they are resized like any other CDN image. */
export const DEMO_PHOTOS: Readonly<Record<DemoPhotoName, string>> = Object.fromEntries(
  PHOTO_NAMES.map((name) => [name, `${BUILD_SETTINGS.imageCdnHost.replace(/\/+$/, '')}/demo/${FILE_OF[name] ?? name}.svg`]),
) as Record<DemoPhotoName, string>;
