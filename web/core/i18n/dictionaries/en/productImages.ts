// Texts of the older screens' product pictures and colour field, and of the public product page.
export const PRODUCT_IMAGES_EN = {
  product: {
    notFound: 'Product not found',
    image: {
      upload: 'Upload image',
      remove: 'Remove image',
      uploading: 'Uploading...',
      alt: 'Product photo of {{name}}',
    },
    gallery: {
      label: 'Product gallery',
      thumbnailAlt: 'Additional image {{index}} of {{name}}',
    },
    color: 'Color',
    colorPlaceholder: 'Search or type a color',
    colorNoMatches: 'No matching colors — the text will be saved as a custom color',
    colorHint: 'Pick a color from the list to keep it translated on the website, or type your own.',
  },
  common: {
    loading: 'Loading…',
  },
  image: {
    defaultAlt: 'Placeholder image for a product without a photo',
  },
  errors: {
    color: {
      tooLong: 'Color must be 50 characters or fewer.',
    },
    image: {
      optimize: 'That image couldn’t be processed. Try a different photo.',
      sizeType: 'That image could not be uploaded. Use a JPEG, PNG, or WebP file up to 5 MB.',
      uploadFailed: 'The image upload did not complete. Please try again.',
      removeFailed: 'The image could not be removed. Please try again.',
    },
  },
};
